local root = {
	plistName = "xianxi/h_xianxi_right_1.plist",
	delay = 0.05,
	width = 652.00,
	height = 333.00,
	frames = {
		{
			frameName = "h_xianxi_right_1_01.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_1_02.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_1_03.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_1_04.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_1_05.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_1_06.png",
			posX = 210.92,
			posY = 47.38,
			scale = 1.11,
			rotation = 0.00
		}
	}
}
return root