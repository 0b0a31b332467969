local root = {
	plistName = "xianxi/jz_lanbs_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_right_1_01.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_02.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_03.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_04.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_05.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_06.png",
			posX = 100.70,
			posY = 25.98,
			scale = 1.02,
			rotation = 0.00
		}
	}
}
return root