local root = {
	plistName = "xianxi/ws_kulou_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_right_1_01.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_02.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_03.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_04.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_05.png",
			posX = 176.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_right_1_06.png",
			posX = 337.69,
			posY = 64.37,
			scale = 1.17,
			rotation = -8.00
		}
	}
}
return root