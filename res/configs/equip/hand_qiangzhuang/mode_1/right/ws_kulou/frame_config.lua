local root = {
	plistName = "xianxi/ws_kulou_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_right_1_01.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_02.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_03.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_04.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_05.png",
			posX = 179.50,
			posY = 10.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_06.png",
			posX = 313.19,
			posY = 51.06,
			scale = 0.96,
			rotation = -8.00
		}
	}
}
return root