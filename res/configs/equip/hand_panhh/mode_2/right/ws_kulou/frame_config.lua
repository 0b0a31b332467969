local root = {
	plistName = "xianxi/ws_kulou_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_right_2_01.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_02.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_03.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_04.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_05.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_06.png",
			posX = 193.99,
			posY = 26.19,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_07.png",
			posX = 218.48,
			posY = 33.88,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_08.png",
			posX = 242.97,
			posY = 41.57,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_09.png",
			posX = 267.46,
			posY = 49.26,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_2_10.png",
			posX = 169.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root