local root = {
	plistName = "xianxi/ws_kulou_xianxi_left_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_left_2_01.png",
			posX = -174.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_02.png",
			posX = -174.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_03.png",
			posX = -174.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_04.png",
			posX = -188.33,
			posY = 12.41,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_05.png",
			posX = -202.16,
			posY = 6.32,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_06.png",
			posX = -215.99,
			posY = 0.23,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_07.png",
			posX = -229.82,
			posY = -5.86,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_2_08.png",
			posX = -174.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root