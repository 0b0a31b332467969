local root = {
	plistName = "xianxi/ws_kulou_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_right_2_01.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_02.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_03.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_04.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_05.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_06.png",
			posX = 201.26,
			posY = 17.28,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_07.png",
			posX = 223.02,
			posY = 24.06,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_08.png",
			posX = 244.78,
			posY = 30.84,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_09.png",
			posX = 266.54,
			posY = 37.62,
			scale = 0.95,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_10.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root